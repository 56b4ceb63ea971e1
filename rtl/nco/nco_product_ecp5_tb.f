ecp5/nco_product.v
nco_product_ecp5_tb.v
